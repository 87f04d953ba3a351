// The program's icon from the resources, one file per size.
#include "ProgramIcon.h"

#include <QString>

QIcon ProgramIcon() {
  static const int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
  QIcon icon;
  for (int side : kSizes) icon.addFile(QStringLiteral(":/icons/app/%1.png").arg(side));
  return icon;
}
