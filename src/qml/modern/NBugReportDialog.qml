import QtQuick 2.15
import AButton 1.0
import AComboBox 1.0
import AGreyLabel 1.0
import ALabel 1.0
import ATextField 1.0

// Sends a report to the provider, with the logs and the settings attached when the user wants.
NDialog {
    id: dialog

    property bool sending: false

    function send() {
        status.text = ""
        sending = true
        networkApi.api2RequestFeedback(type.model[type.currentIndex].value, subject.text, message.text, replyTo.text,
                                       attachLogs.checked)
    }

    objectName: "bugReportDialog"
    title: qsTr("Feedback")
    cardWidth: 480
    onVisibleChanged: if (visible) status.text = ""

    Connections {
        target: networkApi
        // A report with logs may take minutes on a slow link: the user sees it move.
        function onFeedbackUploadProgress(sent, total) {
            if (!dialog.sending || total <= 0)
                return
            status.failed = false
            status.text = qsTr("Sending… %1%").arg(Math.floor(100 * sent / total))
        }
        function onRequestFeedbackFinished(errorMessage) {
            if (!dialog.sending)
                return
            dialog.sending = false
            status.failed = !networkApi.successMessage(errorMessage)
            if (status.failed) {
                status.text = errorMessage
                return
            }
            status.text = qsTr("Thank you! Your report has been sent.")
            subject.text = ""
            message.text = ""
        }
    }

    AGreyLabel {
        width: parent.width
        text: qsTr("Type")
    }
    AComboBox {
        id: type
        objectName: "feedbackTypeComboBox"
        width: parent.width
        textRole: "text"
        model: [
            { text: qsTr("Bug report"), value: 0 },
            { text: qsTr("Feature request"), value: 1 },
            { text: qsTr("Other"), value: 2 }
        ]
    }
    ATextField {
        id: subject
        objectName: "feedbackTitleField"
        width: parent.width
        placeholderText: qsTr("Subject")
        maximumLength: 200
    }
    NTextArea {
        id: message
        width: parent.width
        textObjectName: "feedbackMessageField"
        placeholderText: qsTr("What happened? What did you expect?")
        maximumLength: env.maxFeedbackMessageLength
    }
    AGreyLabel {
        anchors.right: parent.right
        font.pixelSize: 12
        text: message.text.length + " / " + env.maxFeedbackMessageLength
    }
    ATextField {
        id: replyTo
        objectName: "feedbackReplyToField"
        width: parent.width
        placeholderText: qsTr("Your e-mail for an answer (optional)")
        maximumLength: env.maxUserNameOrEmailLength
    }
    NCheckBox {
        id: attachLogs
        objectName: "feedbackAttachLogsCheckBox"
        text: qsTr("Attach logs and settings")
        checked: true
    }
    ALabel {
        id: status
        property bool failed: false
        objectName: "feedbackStatusText"
        width: parent.width
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        visible: text.length > 0
        color: failed ? (nStyle.darkMode ? "#ff8a80" : "#b71c1c") : nStyle.primaryBlackColor
    }
    Item {
        width: parent.width
        height: buttons.height

        NBusyIndicator {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            running: dialog.sending
            visible: dialog.sending
        }
        Row {
            id: buttons
            anchors.right: parent.right
            spacing: 8

            AButton {
                objectName: "feedbackCancelButton"
                secondary: true
                text: qsTr("Close")
                onClicked: dialog.close()
            }
            AButton {
                objectName: "feedbackSendButton"
                text: qsTr("Send")
                enabled: !dialog.sending && message.text.trim().length > 0
                onClicked: dialog.send()
            }
        }
    }
}
