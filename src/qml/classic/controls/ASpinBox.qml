import QtQuick.Controls 2.12

SpinBox {
    editable: true
}
