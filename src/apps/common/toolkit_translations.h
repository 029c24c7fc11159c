// Qt's own texts in the message boxes and the save dialog (OK, Yes, No, Save As, File name,
// Save, Cancel, the column heads) in Simplified Chinese, like every text of the programs. The
// portable program folder carries Qt's catalogue in translations/; an installation without it
// uses the system's Qt catalogues.
#pragma once

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace corvana::apps {

// True when the catalogue was found and installed. The default locale becomes Simplified
// Chinese as well, so that the save dialog shows its dates and file types in Chinese; the
// programs' numbers never go through QLocale.
inline bool installToolkitTranslations()
{
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QString folders[] = {
        QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
    };
    for (const QString& folder : folders) {
        if (translator->load(QStringLiteral("qtbase_zh_CN"), folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
    }
    delete translator;
    return false;
}

}  // namespace corvana::apps
