#include <windows.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <iterator>

#include "ui/window/window_fixture.h"

namespace {

// Sets the user's decimal separator as the regional settings dialog does, and puts the old one
// back at the end.
class UserSeparator {
public:
    explicit UserSeparator(const wchar_t* separator) {
        ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, previous_, std::size(previous_));
        set_ = ::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator) != 0;
    }
    ~UserSeparator() { ::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, previous_); }
    UserSeparator(const UserSeparator&) = delete;
    UserSeparator& operator=(const UserSeparator&) = delete;
    bool Set() const { return set_; }

private:
    wchar_t previous_[8] = {};
    bool set_ = false;
};

// The notice Windows sends every top-level window, passed through the native event filters as
// the event loop passes it.
void AnnounceSettingChange(const wchar_t* area) {
    MSG message{};
    message.message = WM_SETTINGCHANGE;
    message.lParam = reinterpret_cast<LPARAM>(area);
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("windows_generic_MSG", &message,
                                                            &result);
    QCoreApplication::processEvents();
}

using RegionalSettingsTest = WindowTest;

TEST_F(RegionalSettingsTest, TheSeparatorFollowsTheAnnouncedChange) {
    const UserSeparator comma(L",");
    ASSERT_TRUE(comma.Set());
    // Another area of the settings changed: the separator read before stays.
    const char16_t before = DecimalSeparator();
    AnnounceSettingChange(L"WindowMetrics");
    EXPECT_EQ(DecimalSeparator(), before);

    AnnounceSettingChange(L"intl");
    EXPECT_EQ(DecimalSeparator(), u',');
    {
        const UserSeparator point(L".");
        AnnounceSettingChange(L"intl");
        EXPECT_EQ(DecimalSeparator(), u'.');
    }
}

}  // namespace
