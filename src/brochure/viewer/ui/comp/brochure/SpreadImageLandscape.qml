import QtQuick

// A spread page in landscape: every entry one view wide, the whole spread fitted in.
SpreadPage {
    mode: "landscape"
}
