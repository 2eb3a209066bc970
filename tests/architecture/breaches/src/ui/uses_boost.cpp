// Breach: a library that is neither standard nor Qt.
#include <boost/optional.hpp>
