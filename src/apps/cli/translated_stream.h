// SPDX-License-Identifier: GPL-3.0-or-later
// corvana-cli in another language: everything a command writes passes line by line through the
// translator, each tab-separated field on its own (a record's "error\t<description>" keeps its
// machine-readable first field). The commands keep writing the texts of the layers as they are.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>

#include "base/translatable.h"

namespace corvana::cli {

class TranslatedStream : public std::ostream {
public:
    // Writes to `target`; what is still unfinished when the stream ends is written as well.
    TranslatedStream(std::ostream& target, base::TextTranslator translate);
    ~TranslatedStream() override;

private:
    class Buffer : public std::streambuf {
    public:
        Buffer(std::ostream& target, base::TextTranslator translate);
        void writeLine(bool ended);

    protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* text, std::streamsize count) override;
        int sync() override;

    private:
        std::ostream& m_target;
        base::TextTranslator m_translate;
        std::string m_line;
    };
    Buffer m_buffer;
};

}  // namespace corvana::cli
