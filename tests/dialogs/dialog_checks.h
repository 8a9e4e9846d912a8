#pragma once

#include <QStringList>
#include <QWidget>

// What a user needs of every dialog, checked on the dialog as it stands on the screen.
namespace rig {

/// The Alt keys that more than one control of the window answers, with those controls' texts, such as
/// "Alt+P: Pulse, Predial string:". Controls that can be seen count, disabled ones too, since they answer
/// once they are enabled; on a notebook, each page is looked at with its tab in front.
QStringList mnemonicClashes(QWidget* window);

/// The buttons of the window, its check boxes and radio buttons too, that are not whole on its screen's
/// free area or are cut off inside the window, such as "OK at 400,580 96x30 (screen 0,0 1024x600)"; and the
/// window itself if its frame reaches beyond that area. A button that its layout sizes as it likes, such as a
/// calculator's key, counts as squeezed only when its lettering does not fit.
QStringList buttonsOffScreen(QWidget* window);

} // namespace rig
