#pragma once

namespace Vistrel {

/// Gives the application the client's dark look. Call it before the first widget is made.
void ApplyTheme();

}  // namespace Vistrel
