#include "ui/common/handover.h"

namespace corvana::ui {

Handover& handover()
{
    static Handover values;
    return values;
}

}  // namespace corvana::ui
