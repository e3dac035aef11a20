/*
 * Tests the round trip between the calculator's four inputs and a page address query. WriteQuery
 * writes each text percent-encoded as UTF-8 under a fixed name in a fixed order, with the flag as
 * 1 or 0. ReadQuery decodes a query into optional fields, reading only those four names. The cases
 * fix how duplicates, missing values, bad escapes and malformed UTF-8 are read.
 */
#include "view/page_address/page_address.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using page_address::AddressFields;
using page_address::AddressInputs;
using page_address::ReadQuery;
using page_address::WriteQuery;

// The inputs and the exact query WriteQuery must give for them.
struct WriteCase {
    AddressInputs Inputs;
    std::string Query;
};

TEST(PageAddress, WritesTheFourNamesWithTheirTextsEncoded) {
    // Texts are written as they are and never checked as numbers; a comma stays raw, while a space
    // becomes %20 rather than +. The characters &, =, #, + and %, and every non-ASCII unit, are
    // percent-encoded with capital hex.
    const std::vector<WriteCase> cases = {
        {{u"30000", u"2", u"1117,5", true}, "?mzda=30000&deti=2&uleva=1117,5&manzelka=1"},
        {{u"10000", u"1", u"1117", false}, "?mzda=10000&deti=1&uleva=1117&manzelka=0"},
        {{u"", u"", u"", false}, "?mzda=&deti=&uleva=&manzelka=0"},
        {{u"1 000", u"-1", u"1e308", false}, "?mzda=1%20000&deti=-1&uleva=1e308&manzelka=0"},
        {{u"a&deti=9", u"#", u"+%", false}, "?mzda=a%26deti%3D9&deti=%23&uleva=%2B%25&manzelka=0"},
        {{u"<b>", u"\u010d", u"\U0001F600", false},
         "?mzda=%3Cb%3E&deti=%C4%8D&uleva=%F0%9F%98%80&manzelka=0"},
        // An unpaired surrogate is written as U+FFFD.
        {{std::u16string(1, u'\xD800'), u"", u"", false},
         "?mzda=%EF%BF%BD&deti=&uleva=&manzelka=0"},
    };
    for (const WriteCase& c : cases) EXPECT_EQ(WriteQuery(c.Inputs), c.Query);
}

TEST(PageAddress, ReadsBackEveryTextItWrote) {
    const std::vector<AddressInputs> inputs = {
        {u"30000", u"2", u"1117,5", true},
        {u"", u"", u"", false},
        {u"a&deti=9", u"#x?y", u"+% %2", true},
        {u"<script>alert(1)</script>", u"\"'", u"\u010c\u0159\U0001F600", false},
        {std::u16string(100000, u'9'), u"1", u"1117", false},
    };
    for (const AddressInputs& input : inputs) {
        // Every text reads back unchanged, including one of 100000 characters and texts with
        // escapes already in them.
        const AddressFields fields = ReadQuery(WriteQuery(input));
        EXPECT_EQ(fields.GrossWage, input.GrossWage);
        EXPECT_EQ(fields.ChildCount, input.ChildCount);
        EXPECT_EQ(fields.ChildRelief, input.ChildRelief);
        EXPECT_EQ(fields.SpouseClaimed, input.SpouseClaimed);
    }
}

// An empty optional means the query did not name that field; an engaged one holds its decoded
// text.
struct ReadCase {
    std::string Query;
    std::optional<std::u16string> GrossWage;
    std::optional<std::u16string> ChildCount;
    std::optional<std::u16string> ChildRelief;
    std::optional<bool> SpouseClaimed;
};

TEST(PageAddress, ReadsWhatAnAddressNamesAndLeavesTheRest) {
    // A leading ? is optional, and names match only after decoding, case-sensitive and untrimmed.
    // The first of repeated names wins, a name without = gives an empty text, and only the first =
    // splits. A + reads as a space, a bad % escape stays literal, and each bad UTF-8 unit becomes
    // U+FFFD, so ED A0 80 gives three. The flag is true only for the decoded text 1.
    const std::vector<ReadCase> cases = {
        {"", {}, {}, {}, {}},
        {"?", {}, {}, {}, {}},
        {"?utm_source=x&lang=cs", {}, {}, {}, {}},
        {"mzda=20000", u"20000", {}, {}, {}},
        {"?deti=3&mzda=5", u"5", u"3", {}, {}},
        {"?mzda", u"", {}, {}, {}},
        {"?mzda=1=2", u"1=2", {}, {}, {}},
        {"?mzda=1&mzda=2", u"1", {}, {}, {}},
        {"?Mzda=1&mzda%20=2", {}, {}, {}, {}},
        {"?m%7Ada=7", u"7", {}, {}, {}},
        {"?&&mzda=4&&", u"4", {}, {}, {}},
        {"?uleva=1117%2C5", {}, {}, u"1117,5", {}},
        {"?uleva=1+117", {}, {}, u"1 117", {}},
        {"?mzda=%zz%4&deti=%", u"%zz%4", u"%", {}, {}},
        {"?mzda=%C4%8D%C3", u"\u010d\uFFFD", {}, {}, {}},
        {"?mzda=%ED%A0%80", u"\uFFFD\uFFFD\uFFFD", {}, {}, {}},
        {"?mzda=%C0%AF", u"\uFFFD\uFFFD", {}, {}, {}},
        {"?manzelka=1", {}, {}, {}, true},
        {"?manzelka=%31", {}, {}, {}, true},
        {"?manzelka=0", {}, {}, {}, false},
        {"?manzelka=ano", {}, {}, {}, false},
        {"?manzelka", {}, {}, {}, false},
        {"?manzelka=0&manzelka=1", {}, {}, {}, false},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.Query);
        const AddressFields fields = ReadQuery(c.Query);
        EXPECT_EQ(fields.GrossWage, c.GrossWage);
        EXPECT_EQ(fields.ChildCount, c.ChildCount);
        EXPECT_EQ(fields.ChildRelief, c.ChildRelief);
        EXPECT_EQ(fields.SpouseClaimed, c.SpouseClaimed);
        // NamesAny holds when any field was read, whatever its value, so manzelka=0 still counts.
        EXPECT_EQ(fields.NamesAny(),
                  c.GrossWage || c.ChildCount || c.ChildRelief || c.SpouseClaimed);
    }
}

TEST(PageAddress, ReadsAHugeQueryWholeWithoutCutting) {
    // Many pairs and one long value: each is read once, the first of each name kept.
    std::string query = "?mzda=" + std::string(200000, '%');
    for (int i = 0; i < 20000; ++i) query += "&deti=" + std::to_string(i);
    const AddressFields fields = ReadQuery(query);
    // Each lone % stays literal, so the 200000 signs read back unchanged.
    EXPECT_EQ(fields.GrossWage, std::u16string(200000, u'%'));
    EXPECT_EQ(fields.ChildCount, u"0");
}

}  // namespace
