# Writes a C++ source that holds the text of each view file, for ViewScripts().
# Called with -DOUT=<source to write> -DVIEWS=<the .sql files, separated by |>.
string(REPLACE "|" ";" VIEWS "${VIEWS}")
list(SORT VIEWS)
set(_entries "")
foreach(_file IN LISTS VIEWS)
  get_filename_component(_name ${_file} NAME_WE)
  file(READ ${_file} _sql)
  string(APPEND _entries "    {\"${_name}\", R\"torva_view(${_sql})torva_view\"},\n")
endforeach()
file(WRITE ${OUT}.tmp "// Made by server/schema/EmbedViews.cmake from server/schema/views/*.sql.\n"
  "#include \"server/schema/ViewScripts.h\"\n\n"
  "namespace server {\nnamespace {\n\nconst ViewScript kViews[] = {\n${_entries}    {\"\", \"\"},\n};\n\n}  // namespace\n\n"
  "std::span<const ViewScript> ViewScripts() { return std::span<const ViewScript>(kViews, std::size(kViews) - 1); }\n\n"
  "}  // namespace server\n")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
