// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas that writes every operation as one line of text: what `corvana-cli sheet --ops` prints
// and what the sheet's tests compare against.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/message.h"
#include "sheet/sheet_canvas.h"

namespace corvana::sheet {

// Twips with at most two decimals, trailing zeros and a trailing point removed: 2563.89, 200, 0.5.
std::string twipsText(double value);
// Six upper-case hex digits, red first: FF0000.
std::string colourText(Colour colour);

class OpRecorder : public SheetCanvas {
public:
    // Texts are written in the catalogue's language (in Chinese without one).
    explicit OpRecorder(base::TextCatalogue catalogue = {}) : SheetCanvas(std::move(catalogue)) {}

    void ClearCanvas() override;
    void SetHeight(float height) override;
    float Height() const override { return m_height; }
    void FillBox(float x1, float y1, float x2, float y2, Colour colour) override;
    void DrawLine(float x1, float y1, float x2, float y2, Colour colour) override;

    const std::vector<std::string>& ops() const { return m_ops; }

protected:
    void paintCircle(float x, float y, float radius, Colour colour) override;
    void paintText(float x, float y, const base::Message& text, float size, bool bold,
                   Colour colour) override;

private:
    float m_height = 0.0f;
    std::vector<std::string> m_ops;
};

}  // namespace corvana::sheet
