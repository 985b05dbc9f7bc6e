/*
 * Builds a plain Qt window with stacked pages of styled frames and returns from the constructor
 * once the first page is painted, which gives the real page's start a baseline. makePage fills one
 * page; the constructor stacks the pages, shows the window and pumps events until PaintCount sees
 * a paint.
 */
#include "bench/Floor.h"

#include "bench/PaintCount.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace {

constexpr char Style[] = "QFrame#cell { background: #202428; border: 1px solid #4a5058; }"
                         "QLabel { color: #e0e0e0; font-size: 12px; }";

QWidget* makePage(int pageNo)
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setSpacing(2);
    for (int row = 0; row < Floor::Side; ++row) {
        for (int column = 0; column < Floor::Side; ++column) {
            auto* frame = new QFrame;
            frame->setObjectName("cell");
            frame->setFrameShape(QFrame::Box);
            auto* layout = new QVBoxLayout(frame);
            // Numbers run from 1 along the rows: row 2, column 3 on page 1 is "Frame 1-24".
            layout->addWidget(new QLabel(QString("Frame %1-%2").arg(pageNo).arg(row * Floor::Side + column + 1)));
            grid->addWidget(frame, row, column);
        }
    }
    return page;
}

}  // namespace

Floor::Floor(QSize size)
    : m_pWindow(std::make_unique<QWidget>())
{
    m_pWindow->setStyleSheet(Style);
    auto* pages = new QStackedWidget(m_pWindow.get());
    for (int pageNo = 1; pageNo <= Pages; ++pageNo)
        pages->addWidget(makePage(pageNo));
    auto* layout = new QVBoxLayout(m_pWindow.get());
    layout->addWidget(pages);
    m_pWindow->resize(size);
    m_pWindow->show();
    // Watches page 0, the current one; the stack hides the others, which get no paint events.
    const PaintCount paints(pages->widget(0));
    while (paints.count() == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

Floor::~Floor() = default;
