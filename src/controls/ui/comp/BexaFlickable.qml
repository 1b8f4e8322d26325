import QtQuick
import QtQuick.Templates as T
import Bexa.Controls

// A vertically scrolling area of the app: it wears the app's scroll indicator beside its
// content. Horizontal strips and picture pan areas stay plain Flickables.
Flickable {
    T.ScrollBar.vertical: BexaVerticalScrollBarSkin {}
}
