// Connecting and logging in, the Connect and registration dialogs' road, the account queries.
#include "view/PlenvoView.h"

bool CPlenvoView::IsRegistrationMode() const {
    return false;
}
