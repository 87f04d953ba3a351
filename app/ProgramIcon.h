// The program's icon: the theme sizes drawn from a starting face at build time (the same files
// the install puts into the hicolor theme), so every window and box shows a sharp icon.
#pragma once

#include <QIcon>

QIcon ProgramIcon();
