import QtQuick
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms

// A text in simple HTML, shown alone at full width, whose links open inside the app. Holders
// set its prompt (rule.prompt); its value is never shown.
Item {
    id: item

    property HtmlContentCompRule rule: HtmlContentCompRule {}
    property string prompt: ""
    readonly property alias textMessaging: textMessaging

    implicitWidth: parent ? parent.width : 200
    implicitHeight: textMessaging.implicitHeight

    onPromptChanged: rule.prompt = prompt

    BexaRichText {
        id: textMessaging
        objectName: "textMessaging"
        width: parent.width
        styleName: "text14HelveticaNormal"
        html: item.rule.promptHtml
        onLinkActivated: link => item.rule.linkTapped(link)
    }
}
