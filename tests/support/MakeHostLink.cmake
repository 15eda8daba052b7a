# Makes ${LINKS}/tree/link, a symbolic link to ${LINKS}/target, which holds
# keep.txt: what RemoveTree must leave whole when it removes the tree.
file(REMOVE_RECURSE ${LINKS}/tree)
file(MAKE_DIRECTORY ${LINKS}/tree/folder ${LINKS}/target)
file(WRITE ${LINKS}/target/keep.txt "keep me")
file(WRITE ${LINKS}/tree/folder/file.txt "remove me")
file(CREATE_LINK ../target ${LINKS}/tree/link SYMBOLIC)
