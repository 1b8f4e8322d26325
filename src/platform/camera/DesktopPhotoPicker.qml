import QtQuick
import QtQuick.Dialogs

// The desktop's picture chooser: a file dialog for one picture file; chosen gives its file
// address.
FileDialog {
    id: picker

    signal chosen(string address)

    fileMode: FileDialog.OpenFile
    nameFilters: ["Pictures (*.jpg *.jpeg *.png *.bmp)"]
    onAccepted: chosen(selectedFile.toString())
}
