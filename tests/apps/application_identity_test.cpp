// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/common/application_identity.h"

#include <gtest/gtest.h>

#include "language/language.h"

namespace corvana::apps {
namespace {

TEST(ApplicationIdentity, NamesAndTheLogoIcon)
{
    setApplicationIdentity(QStringLiteral("corvana-1"));
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("corvana-1"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("corvana-1"));
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes().size(), 7);
    const QImage small = icon.pixmap(QSize(48, 48)).toImage();
    EXPECT_EQ(small.pixelColor(2, 2), QColor(0, 69, 143));  // the logo's blue
}

// Window and box titles are the system's own: a display name of its own would make the window
// system show "错误提示 — Corvana - 1". Without one, Qt's display name is the program's name.
TEST(ApplicationIdentity, NoDisplayNameIsAppendedToTitles)
{
    setApplicationIdentity(QStringLiteral("corvana-2"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("corvana-2"));
}

// The boxes and the save dialog speak Chinese with the rest of the program.
TEST(ToolkitTranslations, QtsOwnTextsAreChinese)
{
    ASSERT_TRUE(language::InstallLanguage(language::Language::Chinese));
    const struct {
        const char* context;
        const char* source;
        const char* chinese;
    } cases[] = {
        {"QPlatformTheme", "OK", "确定"},
        {"QPlatformTheme", "Cancel", "取消"},
        {"QPlatformTheme", "Save", "保存"},
        {"QFileDialog", "Save As", "另存为"},
        {"QFileDialog", "File &name:", "文件名称(&N)："},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source), QString::fromUtf8(c.chinese))
            << c.source;
    EXPECT_TRUE(
        QCoreApplication::translate("QPlatformTheme", "&Yes").startsWith(QStringLiteral("是")));
    EXPECT_TRUE(
        QCoreApplication::translate("QPlatformTheme", "&No").startsWith(QStringLiteral("否")));
}

}  // namespace
}  // namespace corvana::apps
