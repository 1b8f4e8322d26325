import QtQuick
import QtQuick.Templates as T
import Bexa.Controls

// A vertically scrolling list of the app: it wears the app's scroll indicator beside its rows.
// Horizontal strips (carousels, tab bars, pagers) stay plain ListViews.
ListView {
    T.ScrollBar.vertical: BexaVerticalScrollBarSkin {}
}
