// Padding of QUON_CODE_SHIFT bytes at the start of the program's code; its
// object is linked first, so everything after it, the library included,
// moves by that much.
#define QUON_STRINGIFY2(x) #x
#define QUON_STRINGIFY(x) QUON_STRINGIFY2(x)

#if QUON_CODE_SHIFT > 0
__asm__(".text\n.skip " QUON_STRINGIFY(QUON_CODE_SHIFT) ", 0x90\n");
#endif
