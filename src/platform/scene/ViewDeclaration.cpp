#include "platform/scene/ViewDeclaration.h"

#include "moc_ViewDeclaration.cpp"  // NOLINT(bugprone-suspicious-include)
