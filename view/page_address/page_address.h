#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace page_address {

// The parameters' names: the gross wage, the number of children, the relief per child and the
// spouse check box.
inline constexpr std::string_view GrossWageName = "mzda";
inline constexpr std::string_view ChildCountName = "deti";
inline constexpr std::string_view ChildReliefName = "uleva";
inline constexpr std::string_view SpouseName = "manzelka";

// The four inputs as the page's fields hold them: the texts as typed, never converted.
struct AddressInputs {
    std::u16string GrossWage;
    std::u16string ChildCount;
    std::u16string ChildRelief;
    bool SpouseClaimed = false;
};

// "?mzda=…&deti=…&uleva=…&manzelka=1" (0 when unticked). Each text is written as UTF-8 with
// every byte but ASCII letters, digits, "-", ".", "_", "~" and "," percent-encoded, so that
// "1117,5" stays readable and a text with "&", "=", "#" or markup stays one value.
std::string WriteQuery(const AddressInputs& inputs);

// What an address sets: each input that it names, the others left alone.
struct AddressFields {
    std::optional<std::u16string> GrossWage;
    std::optional<std::u16string> ChildCount;
    std::optional<std::u16string> ChildRelief;
    std::optional<bool> SpouseClaimed;

    bool NamesAny() const { return GrossWage || ChildCount || ChildRelief || SpouseClaimed; }
};

// Reads a query, with or without its leading "?". Pairs are split at "&", a name from its value
// at the first "="; "+" is a space and "%XX" a byte, and a "%" without two hex digits stays as it
// is; the bytes are read as UTF-8, each ill-formed byte as U+FFFD. Unknown names are ignored and
// a name given twice counts the first time. The spouse is ticked by the value "1" and unticked
// by any other. Takes time in proportion to the query's length.
AddressFields ReadQuery(std::string_view query);

}  // namespace page_address
