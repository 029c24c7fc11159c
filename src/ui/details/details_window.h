// SPDX-License-Identifier: GPL-3.0-or-later
// frmCompensatorPic, "方案详情": the sheet of the scheme the wizard gives it, drawn one second
// after the window opens and again in place for every later scheme, scrolled in its viewport,
// saved as a bitmap and printed; its menu bar and context menu export, preview and copy it.
#pragma once

#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "engine/scheme_params.h"
#include "ui/common/client_area_window.h"
#include "ui/sheet/sheet_pane.h"

namespace corvana::ui {

class SheetCommands;

class DetailsWindow : public ClientAreaWindow {
    Q_OBJECT

public:
    static constexpr int kDrawDelayMs = 1000;

    // programFolder: where the logo and the contact line of the sheet are.
    explicit DetailsWindow(const QString& programFolder, QWidget* parent = nullptr);
    ~DetailsWindow() override;

    // The scheme to draw and what it is drawn with; the next DrawPic draws it.
    void setScheme(const engine::SchemeParams& scheme, const engine::DrawingContext& context);
    const engine::SchemeParams& scheme() const { return m_scheme; }
    const engine::DrawingContext& context() const { return m_context; }
    // Draws the scheme anew into the picture and fits the viewport; an error stops the drawing,
    // shows its box, and leaves what was drawn.
    void DrawPic();

    // The text the save dialog proposes before " 补偿方案图.bmp": the wizard's model combo text;
    // until the wizard sets it, the scheme's model name.
    void setModelTextSource(std::function<QString()> source) { m_modelText = std::move(source); }

    const QImage& picture() const { return m_pane.picture(); }
    float sheetBottom() const { return m_pane.sheetBottom(); }
    SheetViewport& viewport() { return m_pane.viewport(); }
    const render::SheetDocument& document() const { return m_pane.document(); }
    SheetCommands& commands() const { return *m_commands; }
    QTimer* timer() const { return m_timer; }

Q_SIGNALS:
    // The window closed: the wizard disables its own save and print buttons.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void open();
    QString modelText() const;

    SheetPane m_pane;
    bool m_opened = false;
    QPushButton* m_save;
    QPushButton* m_print;
    QTimer* m_timer;
    SheetCommands* m_commands;
    std::function<QString()> m_modelText;
    engine::SchemeParams m_scheme;
    engine::DrawingContext m_context;
};

}  // namespace corvana::ui
