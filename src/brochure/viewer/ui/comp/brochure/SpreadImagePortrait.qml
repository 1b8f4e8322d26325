import QtQuick

// A spread page in portrait: a two-page spread two view widths wide, shown a half at a time.
SpreadPage {
    mode: "portrait"
}
