#include "view/result_status/result_status.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    std::u16string NetWage;
    std::u16string Said;
};

// The net wage goes into the sentence as its field shows it, separator and all.
TEST(ResultStatus, SaysTheNetWageAsItsFieldShowsIt) {
    const Case cases[] = {
        {u"8899", u"Čistá mzda 8899 Kč"},
        {u"8898,5", u"Čistá mzda 8898,5 Kč"},
        {u"8898.5", u"Čistá mzda 8898.5 Kč"},
        {u"-1E15", u"Čistá mzda -1E15 Kč"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(result_status::ResultStatus(c.NetWage), c.Said);
    }
}

}  // namespace
