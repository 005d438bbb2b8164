// Virtual-key codes of toolkit key events.
#pragma once

class QKeyEvent;

// 0 when the key has no virtual-key code here.
int VirtualKeyOf(const QKeyEvent& event);
