// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/op_recorder.h"

#include "base/number_text.h"

namespace corvana::sheet {

std::string twipsText(double value)
{
    return base::trimmedFixedText(value, 2);
}

std::string colourText(Colour colour)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t channel : {colour.red, colour.green, colour.blue}) {
        text += hex[channel >> 4U];
        text += hex[channel & 15U];
    }
    return text;
}

void OpRecorder::ClearCanvas()
{
    m_ops.emplace_back("clear");
}

void OpRecorder::SetHeight(float height)
{
    m_height = height;
    m_ops.push_back("height " + twipsText(height));
}

void OpRecorder::FillBox(float x1, float y1, float x2, float y2, Colour colour)
{
    m_ops.push_back("box " + twipsText(x1) + " " + twipsText(y1) + " " + twipsText(x2) + " " +
                    twipsText(y2) + " " + colourText(colour));
}

void OpRecorder::DrawLine(float x1, float y1, float x2, float y2, Colour colour)
{
    m_ops.push_back("line " + twipsText(x1) + " " + twipsText(y1) + " " + twipsText(x2) + " " +
                    twipsText(y2) + " " + colourText(colour));
}

void OpRecorder::paintCircle(float x, float y, float radius, Colour colour)
{
    m_ops.push_back("circle " + twipsText(x) + " " + twipsText(y) + " " + twipsText(radius) + " " +
                    colourText(colour));
}

void OpRecorder::paintText(float x, float y, const base::Message& text, float size, bool bold,
                           Colour colour)
{
    m_ops.push_back("text " + twipsText(x) + " " + twipsText(y) + " " + twipsText(size) + " " +
                    (bold ? "1 " : "0 ") + colourText(colour) + " " + shown(text));
}

}  // namespace corvana::sheet
