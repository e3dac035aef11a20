#include "view/result_status/result_status.h"

#include "view/form_design/form_design.h"
#include "view/utf/utf.h"

namespace result_status {

std::u16string ResultStatus(std::u16string_view netWageText) {
    // The sentence names the figure by the caption its field has in the window.
    const form_design::FormDesign& design = form_design::Design;
    const form_design::LabelRow* label =
        form_design::LabelOf(design, form_design::FieldOf(design, wage::WageFigure::NetWage).Name);
    std::u16string sentence = label ? utf::DecodeUtf8(label->Caption).value_or(u"") : u"";
    sentence.append(u" ");
    sentence.append(netWageText);
    sentence.append(u" Kč");
    return sentence;
}

}  // namespace result_status
