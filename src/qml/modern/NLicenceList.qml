import QtQuick 2.15
import QtQuick.Controls 2.15
import ABrightLabel 1.0
import AGreyLabel 1.0
import ALabel 1.0
import AMouseAreaHandler 1.0

// What the client ships and under which licence: name, version where the client knows it, the
// licence, its notice and where its full text is. Plain text only.
ListView {
    id: list

    readonly property string gpl2Notice: "This program is free software; you can redistribute it and/or modify it under "
        + "the terms of the GNU General Public License version 2 as published by the Free Software Foundation. "
        + "It is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied "
        + "warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE."

    objectName: "licenceList"
    clip: true
    spacing: 16
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    model: [
        {
            name: "Qt", version: sysInfo.qtVersion(), licence: "LGPL-3.0",
            notice: "Qt is a C++ toolkit by The Qt Company and contributors, used here under the GNU Lesser General "
                + "Public License version 3. Its source is available from the Qt Project.",
            link: "https://www.gnu.org/licenses/lgpl-3.0.html"
        },
        {
            name: "OpenVPN", version: "", licence: "GPL-2.0",
            notice: "Copyright (C) OpenVPN Inc. and contributors. " + gpl2Notice,
            link: "https://www.gnu.org/licenses/old-licenses/gpl-2.0.html"
        },
        {
            name: "stunnel", version: "", licence: "GPL-2.0-or-later",
            notice: "Copyright (C) Michal Trojnara. This program is free software; you can redistribute it and/or "
                + "modify it under the terms of the GNU General Public License as published by the Free Software "
                + "Foundation; either version 2 of the License, or (at your option) any later version.",
            link: "https://www.gnu.org/licenses/old-licenses/gpl-2.0.html"
        },
        {
            name: "WireGuard tools", version: "", licence: "GPL-2.0",
            notice: "Copyright (C) Jason A. Donenfeld and contributors. " + gpl2Notice,
            link: "https://www.gnu.org/licenses/old-licenses/gpl-2.0.html"
        },
        {
            name: "wireguard-go", version: "", licence: "MIT",
            notice: "Copyright (C) WireGuard LLC. Permission is hereby granted, free of charge, to any person obtaining "
                + "a copy of this software and associated documentation files, to deal in the Software without "
                + "restriction, subject to the conditions of the MIT License. THE SOFTWARE IS PROVIDED \"AS IS\", "
                + "WITHOUT WARRANTY OF ANY KIND.",
            link: "https://opensource.org/licenses/MIT"
        },
        {
            name: "QuaZip", version: "", licence: "LGPL-2.1 with static linking exception",
            notice: "Copyright (C) Sergey A. Tachenov and contributors. QuaZip is free software under the GNU Lesser "
                + "General Public License version 2.1, with an exception that allows linking it statically.",
            link: "https://github.com/stachenov/quazip/blob/master/COPYING"
        },
        {
            name: "Country flags (iso-flags-svg)", version: "1.0.2", licence: "Public domain",
            notice: "No copyright claimed. The author dedicated the works to the public domain: they may be freely "
                + "reproduced, distributed, transmitted, used, modified, built upon, or otherwise exploited by anyone "
                + "for any purpose, commercial or non-commercial.",
            link: "https://github.com/linuxmint/flags"
        }
    ]

    delegate: Column {
        width: ListView.view.width - 12
        spacing: 4

        ABrightLabel {
            objectName: "licenceName_" + index
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            font.bold: true
            text: modelData.version.length > 0 ? qsTr("%1, version %2").arg(modelData.name).arg(modelData.version)
                                               : modelData.name
        }
        ALabel {
            width: parent.width
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            text: qsTr("Licence: %1").arg(modelData.licence)
        }
        AGreyLabel {
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            font.pixelSize: 12
            text: modelData.notice
        }
        ALabel {
            width: parent.width
            wrapMode: Text.WrapAnywhere
            elide: Text.ElideNone
            font.pixelSize: 12
            color: nStyle.accentColor
            font.underline: linkArea.containsMouse
            text: modelData.link
            AMouseAreaHandler {
                id: linkArea
                anchors.fill: parent
                onClicked: env.openUrl(modelData.link)
            }
        }
    }
}
