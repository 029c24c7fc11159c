#include "apps/common/application_identity.h"

#include <gtest/gtest.h>

namespace corvana::apps {
namespace {

TEST(ApplicationIdentity, NamesAndTheLogoIcon)
{
    setApplicationIdentity(QStringLiteral("corvana-1"), QStringLiteral("Corvana - 1"));
    EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("Corvana - 1"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("corvana-1"));
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes().size(), 7);
    const QImage small = icon.pixmap(QSize(48, 48)).toImage();
    EXPECT_EQ(small.pixelColor(2, 2), QColor(0, 69, 143));  // the logo's blue
}

}  // namespace
}  // namespace corvana::apps
