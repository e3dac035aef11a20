#include "view/result_status/result_status.h"

namespace result_status {

std::u16string ResultStatus(std::u16string_view netWageText) {
    std::u16string sentence = u"Čistá mzda ";
    sentence.append(netWageText);
    sentence.append(u" Kč");
    return sentence;
}

}  // namespace result_status
