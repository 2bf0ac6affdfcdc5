import QtQuick
import Sonavia

// A plain item to set a loop mode on in tests.
Item {
    width: 200
    height: 200
}
