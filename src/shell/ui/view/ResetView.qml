import QtQuick
import Bexa.Shell

// The empty, transparent first screen that the app starts behind before it pushes the working
// screen or raises the lock.
MobileView {
    objectName: "resetView"
    actionBarVisible: false
    viewSection: "Launch"
}
