/*
 * Checks the choice of Qt's platform plugin for a session: PreferredPlatform maps four optional
 * variables, the user's platform choice, DISPLAY, the Wayland socket and the session type, to a
 * platform list to set or to none, and PreferX11Platform writes that choice into QT_QPA_PLATFORM
 * in the real environment. The table gives xcb;wayland only when the user's choice is unset or
 * empty, DISPLAY is non-empty and the socket or the session type shows Wayland. The second test
 * changes process-wide variables, so SavedVariable puts each one back when the test ends.
 */
#include "app/platform_choice.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include "app/platform.h"

namespace {

using Variable = std::optional<std::string>;
// An unset variable, which the table keeps apart from one set to an empty string.
const Variable Unset;

struct Session {
    const char* Description;
    app::DisplayEnvironment Environment;
    // The list PreferredPlatform must return; Unset where the toolkit's own choice is to stand.
    Variable Platform;
};

class PreferredPlatformTest : public testing::TestWithParam<Session> {};

TEST_P(PreferredPlatformTest, PrefersX11OnlyWhereBothRunAndTheUserChoseNothing) {
    EXPECT_EQ(app::PreferredPlatform(GetParam().Environment), GetParam().Platform)
        << GetParam().Description;
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, PreferredPlatformTest,
    testing::Values(
        Session{"Wayland with XWayland", {Unset, ":0", "wayland-0", "wayland"}, "xcb;wayland"},
        Session{"XWayland, no session type", {Unset, ":1", "wayland-1", Unset}, "xcb;wayland"},
        Session{"XWayland, no socket named", {Unset, ":0", Unset, "wayland"}, "xcb;wayland"},
        Session{"an empty choice is none", {"", ":0", "wayland-0", "wayland"}, "xcb;wayland"},
        Session{"the user's choice stands", {"wayland", ":0", "wayland-0", "wayland"}, Unset},
        Session{"even headless", {"offscreen", ":0", "wayland-0", "wayland"}, Unset},
        Session{"Wayland without X", {Unset, Unset, "wayland-0", "wayland"}, Unset},
        Session{"Wayland, empty DISPLAY", {Unset, "", "wayland-0", "wayland"}, Unset},
        Session{"plain X11", {Unset, ":0", Unset, "x11"}, Unset},
        Session{"no display at all", {Unset, Unset, Unset, "tty"}, Unset}));

// Restores one environment variable as the test found it.
class SavedVariable {
public:
    // Set-ness is read apart from the value because qgetenv gives an empty array both for an unset
    // variable and for one set to empty.
    explicit SavedVariable(const char* name)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), value_(qgetenv(name)) {}
    // Restores the exact prior state: a variable that was unset is unset again, not left empty.
    ~SavedVariable() {
        if (wasSet_) {
            qputenv(name_, value_);
        } else {
            qunsetenv(name_);
        }
    }
    // A copy would restore the same variable a second time when it is destroyed.
    SavedVariable(const SavedVariable&) = delete;
    SavedVariable& operator=(const SavedVariable&) = delete;

private:
    const char* name_;
    bool wasSet_;
    QByteArray value_;
};

TEST(PreferX11PlatformTest, SetsThePlatformListForTheToolkitToRead) {
    // Declared before any change, so their destructors run after the last check, in reverse order.
    const SavedVariable platform("QT_QPA_PLATFORM"), display("DISPLAY"), wayland("WAYLAND_DISPLAY"),
        session("XDG_SESSION_TYPE");
    qunsetenv("QT_QPA_PLATFORM");
    qputenv("DISPLAY", ":0");
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    qputenv("XDG_SESSION_TYPE", "wayland");

    app::PreferX11Platform();
    // Windows has one display of its own: the toolkit's choice stands there.
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"),
              app::platform::ChoosesX11UnderWayland() ? QByteArray("xcb;wayland") : QByteArray());

    // A choice the user has already set is left as it is.
    qputenv("QT_QPA_PLATFORM", "wayland");
    app::PreferX11Platform();
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray("wayland"));
}

}  // namespace
