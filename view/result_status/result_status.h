#pragma once

#include <string>
#include <string_view>

namespace result_status {

// What a finished calculation says in one sentence: the net wage as its field shows it, in
// crowns, named by its field's caption. A page reads it out politely after "Výpočet", since its
// figures change silently.
std::u16string ResultStatus(std::u16string_view netWageText);

}  // namespace result_status
