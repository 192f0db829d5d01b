#pragma once

#include "core/ports/Desktop.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class KeyPanel;
class PagerModel;
class PagerView;

// Owns the pager panel: shows it under the mouse, routes its keys to the pager model, and
// hides it again, giving the keyboard back to the window that had it.
class PagerController : public QObject {
    Q_OBJECT
public:
    static constexpr int panelWidth = 440;
    static constexpr int panelHeight = 560;

    PagerController(PagerModel &model, Desktop &desktop, QObject *parent = nullptr);
    ~PagerController() override;

    // Builds the panel and its view ahead of the first opening, so that opening only shows it.
    void prepare();
    void show();
    void hide();
    // Hides the panel when it is open, shows it otherwise.
    void toggle();
    bool isOpen() const;

    KeyPanel *panel() const { return m_panel; }
    PagerView *view() const { return m_view; }

    // The panel's size on a screen's usable area: its full size where that fits, else as much
    // as there is (a 1080-pixel screen at scale 2 has less than its height).
    static QSize panelSize(const QRect &available);
    // Where the panel goes on a screen's usable area: centred across, its top 22 % of the
    // height down, moved up as far as needed to stay on the screen.
    static QPoint placement(const QRect &available);

Q_SIGNALS:
    void settingsRequested();
    void addPeopleRequested();
    void opened();
    // The panel was hidden, by whatever means.
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keyboardLost();
    // Hides the panel for another window of this program, which takes the keyboard: it is not
    // handed back to the window that had it before.
    void handOver();
    void installKeys();
    void removeKeys();

    PagerModel &m_model;
    Desktop &m_desktop;
    KeyPanel *m_panel = nullptr;
    PagerView *m_view = nullptr;
    bool m_keysInstalled = false;
    static constexpr int kKeyboardRetakes = 3;
    int m_keyboardRetakes = 0;
    bool m_hiding = false;
    // The records an opening replaced are freed, and the new ones folded for searching, once
    // the panel has painted them.
    bool m_releaseAfterPaint = false;
    Desktop::WindowToken m_previousWindow = 0;
};
