// Product settings of restorix2013: the restore-backup product. It leaves the
// further record fields at zero, so "-authoring" does nothing here.
#include "launcher/BuildSettings.h"
#include "launcher/ProductSettings.h"

namespace {

constexpr ProductSettings kRestorix2013 = {
    /*registryKey=*/"Corvadel\\Corvadel Restorix 2013",
    /*productDisplayName=*/"Corvadel Restorix 2013",
    /*reportAddress=*/"http://" RESTORIX2013_REPORT_HOST "/report/index.py/sendreport",
    /*startModeName=*/"ZAPIT_RESTOREBACKUP",
    /*productRegistryPath=*/L"Software\\Corvadel\\Corvadel Restorix 2013",
    /*buildStrings=*/
    {RESTORIX2013_BUILD_STRING_1, RESTORIX2013_BUILD_STRING_2, RESTORIX2013_BUILD_STRING_3,
     RESTORIX2013_BUILD_STRING_4, RESTORIX2013_BUILD_STRING_5, RESTORIX2013_BUILD_STRING_6},
    /*buildFields=*/{0, 0, 0},
    /*buildFlags=*/0,
    /*buildValue=*/0,
    /*authoringFlag=*/0,
};

}  // namespace

const ProductSettings& GetProductSettings() { return kRestorix2013; }
