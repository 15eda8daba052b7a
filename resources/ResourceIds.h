#ifndef RESOURCES_RESOURCEIDS_H
#define RESOURCES_RESOURCEIDS_H

// Resource numbers shared by the programs' resource scripts and their code.
#define IDB_SPLASH 104
#define IDI_PRODUCT_ICON 128

#endif  // RESOURCES_RESOURCEIDS_H
