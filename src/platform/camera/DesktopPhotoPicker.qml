import QtQuick
import QtQuick.Dialogs

// The desktop's picture chooser: a file dialog for one picture file; chosen gives its file
// address.
FileDialog {
    id: picker

    signal chosen(string address)

    fileMode: FileDialog.OpenFile
    nameFilters: ["Pictures (*.jpg *.jpeg *.png *.bmp)"]
    onAccepted: chosen(selectedFile.toString()) /* qmllint disable type */ // a url has toString(); Qt 6.4's type data lacks it
}
