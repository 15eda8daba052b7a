// Product settings of kelvaro2013: the data-disc product, with the further
// record fields its build supplies.
#include "launcher/BuildSettings.h"
#include "launcher/ProductSettings.h"

namespace {

// The name matches none of the named start modes, so the record keeps the
// data-disc mode and start style 0.
constexpr ProductSettings kKelvaro2013 = {
    /*registryKey=*/"Corvadel\\Corvadel Kelvaro 2013",
    /*productDisplayName=*/"Corvadel Kelvaro 2013",
    /*reportAddress=*/"http://" KELVARO2013_REPORT_HOST "/report/index2.py/sendreport",
    /*startModeName=*/"ZPAIT_DATACD",
    /*productRegistryPath=*/L"Software\\Corvadel\\Corvadel Kelvaro 2013",
    /*buildStrings=*/
    {KELVARO2013_BUILD_STRING_1, KELVARO2013_BUILD_STRING_2, KELVARO2013_BUILD_STRING_3,
     KELVARO2013_BUILD_STRING_4, KELVARO2013_BUILD_STRING_5, KELVARO2013_BUILD_STRING_6},
    /*buildFields=*/
    {KELVARO2013_BUILD_FIELD_1, KELVARO2013_BUILD_FIELD_2, KELVARO2013_BUILD_FIELD_3},
    /*buildFlags=*/KELVARO2013_BUILD_FLAGS,
    /*buildValue=*/KELVARO2013_BUILD_VALUE,
    /*authoringFlag=*/KELVARO2013_AUTHORING_FLAG,
};

}  // namespace

const ProductSettings& GetProductSettings() { return kKelvaro2013; }
