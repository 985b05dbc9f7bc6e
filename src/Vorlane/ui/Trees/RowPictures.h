#pragma once

#include "Vistrel/TreeView.h"

#include <QModelIndex>
#include <QPoint>

namespace Vorlane {

/// A press on one of the action pictures at the right end of a scene or plan row becomes the view's signal of that
/// picture: the rightmost (delete, or initialise a scene) sends SignalItemRightOneClicked, the middle one (modify)
/// SignalItemRightTwoClicked, the leftmost (call) SignalItemRightThreeClicked. The zones are those the delegate draws,
/// so a row that lacks a picture still acts on the one under the cursor. False when the point is on none.
template <class View>
bool ReportRowPicturePress(View& view, const Vistrel::CTreeViewWithRightPixmapDelegate& pictures,
                           const QModelIndex& row, const QPoint& point)
{
    const auto picture = pictures.PixmapAt(row, point);
    if (!picture)
        return false;
    switch (*picture) {
    case Vistrel::ThirdPixmapRole:
        emit view.SignalItemRightOneClicked(row);
        return true;
    case Vistrel::SecondPixmapRole:
        emit view.SignalItemRightTwoClicked(row);
        return true;
    case Vistrel::FirstPixmapRole:
        emit view.SignalItemRightThreeClicked(row);
        return true;
    default:
        return false;
    }
}

}  // namespace Vorlane
