// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Sonavia

// A sound's cover: the remote picture filling its frame (cropping what overflows), clipped to
// the frame with rounded corners. Pictures come through the app's cover provider, decoded no
// larger than they are shown, so a cover of any pixel size costs the same memory; one that
// cannot be had leaves the frame empty. With detailed set, a second copy decoded at
// detailSize goes over the card-sized one once it has arrived; the card-sized one is already in
// the image cache, so the picture shows at once while it grows.
Item {
    id: picture
    property url source
    property bool detailed: false
    property size detailSize: Qt.size(width, height)
    // Scale of the picture inside its frame, around the centre.
    property real pictureScale: 1
    property real radius: Theme.cardRadius
    property color cornerColor: Theme.panelBlue

    readonly property size cardSize: Qt.size(Theme.cardWidth, Theme.cardHeight)
    readonly property alias status: cardImage.status
    readonly property string sourceText: String(source)
    readonly property string pictureAddress: sourceText === "" ? "" : "image://cover/" + encodeURIComponent(sourceText)

    clip: true
    // A picture only: the card's button or the player's name says what it shows.
    Accessible.ignored: true

    Image {
        id: cardImage
        objectName: "cardImage"
        anchors.fill: parent
        source: picture.pictureAddress
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        sourceSize.width: Math.round(picture.cardSize.width * Screen.devicePixelRatio)
        sourceSize.height: Math.round(picture.cardSize.height * Screen.devicePixelRatio)
        scale: picture.pictureScale
        smooth: true
    }
    Image {
        id: detailImage
        objectName: "detailImage"
        anchors.fill: parent
        source: picture.detailed ? picture.pictureAddress : ""
        visible: status === Image.Ready
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        // Fixed while the frame animates, so the picture is decoded once.
        sourceSize.width: Math.ceil(picture.detailSize.width * Screen.devicePixelRatio)
        sourceSize.height: Math.ceil(picture.detailSize.height * Screen.devicePixelRatio)
        scale: picture.pictureScale
        smooth: true
    }
    RoundedCorners {
        anchors.fill: parent
        radius: picture.radius
        color: picture.cornerColor
    }
}
