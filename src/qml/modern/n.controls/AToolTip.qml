import QtQuick.Controls 2.12

ToolTip {
    delay: 500
}
