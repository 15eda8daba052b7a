"""What the host-side checks of the C++ sources share: the files they read,
how they report, and the small trees on which their own tests run them."""

import os
import tempfile


def sources(root, folder):
    """Relative paths (with "/") of the C++ files below |folder|, sorted."""
    found = []
    for directory, _, names in os.walk(os.path.join(root, folder)):
        for name in names:
            if name.endswith((".h", ".cpp")):
                path = os.path.relpath(os.path.join(directory, name), root)
                found.append(path.replace(os.sep, "/"))
    return sorted(found)


def lines_of(root, path):
    with open(os.path.join(root, path), encoding="utf-8") as f:
        return f.read().splitlines()


def report(found, holds):
    """Prints each breach, or |holds| when there is none; the exit code."""
    for text in found:
        print(text)
    if found:
        return 1
    print(holds)
    return 0


def breaches_in_tree(breaches, files):
    """What |breaches| finds in a new tree of |files| (path: text)."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        return breaches(root)
