# Writes the layout description LAYOUT as STOCK_LAYOUT with each of its custom
# controls replaced by the stock Qt widget it extends, as its <customwidget>
# entry names it, so that uic builds the same window from Qt Widgets alone.
file(READ ${LAYOUT} layout)
string(REGEX MATCHALL "<class>[A-Za-z0-9_]+</class><extends>[A-Za-z0-9_]+</extends>" controls
  "${layout}")
foreach(control ${controls})
  string(REGEX REPLACE "<class>(.*)</class><extends>(.*)</extends>" "\\1;\\2" pair ${control})
  list(GET pair 0 custom)
  list(GET pair 1 stock)
  string(REPLACE "class=\"${custom}\"" "class=\"${stock}\"" layout "${layout}")
endforeach()
string(REGEX REPLACE "<customwidgets>.*</customwidgets>" "" layout "${layout}")
file(WRITE ${STOCK_LAYOUT} "${layout}")
