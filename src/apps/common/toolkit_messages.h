// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' error streams carry the system's own messages only. The toolkit and the image
// libraries under it write their own diagnostics there (a missing runtime folder on a headless
// machine, libpng's complaints about a damaged picture), which read as failures of the program;
// the program reports those situations itself, in Chinese, naming the file. CORVANA_QT_MESSAGES=1
// lets every diagnostic through, for developers.
#pragma once

#include <QtGlobal>
#include <iostream>

namespace corvana::apps {

inline void keepToolkitMessagesQuiet()
{
    if (qEnvironmentVariableIntValue("CORVANA_QT_MESSAGES") != 0)
        return;
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::cerr << text.toStdString() << '\n';
    });
}

}  // namespace corvana::apps
