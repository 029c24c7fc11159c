// SPDX-License-Identifier: GPL-3.0-or-later
// Tests that paint fonts and images or drive widgets need an application for the whole run: a
// QApplication, which serves the widget tests and is a QGuiApplication for all others. It runs on
// Qt's offscreen platform also when the tests are started by hand, and keeps the settings the
// windows remember apart from the user's. Linked as an object library, so
// that its registration is never dropped by the linker.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

namespace {

class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // The smallest screen the windows are made for (1366×768), not the platform's 800×600:
        // every window opens whole on it.
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        if (platform.isEmpty() || platform == "offscreen")
            qputenv("QT_QPA_PLATFORM",
                    "offscreen:configfile=" CORVANA_TEST_SUPPORT_DIR "/screen_1366x768.json");
        // What the windows remember between runs goes to a folder of this test process: not the
        // user's, and not shared with the tests ctest runs beside it.
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, m_settings.path());
        // Also on Windows, whose native store (the registry) all test programs would share.
        qputenv("CORVANA_SETTINGS_IN_FILES", "1");
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    char m_name[16] = "corvana_tests";
    char* m_argv[2] = {m_name, nullptr};
    int m_argc = 1;
    std::unique_ptr<QApplication> m_app;
    QTemporaryDir m_settings;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

}  // namespace
