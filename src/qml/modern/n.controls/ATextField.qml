import QtQuick.Controls 2.12

TextField {
    selectByMouse: true
}
