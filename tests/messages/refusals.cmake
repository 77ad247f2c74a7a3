cmake_minimum_required(VERSION 3.20)
# fieldkin-messages refuses a schema whose payload types do not say plainly what they carry, names the line, shows what
# it cannot read as escapes, and writes no header. It reads any kind of blank as a blank. Each case changes one text of
# the real schema:
#   cmake -D protoc=PROTOC -D tool=FIELDKIN_MESSAGES -D schema=Struct.proto -D out=DIR -P refusals.cmake
string(ASCII 194 160 no_break_space)
string(ASCII 226 128 139 zero_width_space)
set(cases
  # The schema as it is passes, which shows that the harness itself works; the headers of the cases that pass must be
  # the same as its own.
  "" "" ""
  # what the schema says                  what it says instead                   what the tool says at that line
  "  // MonsterMoveResponse\n"  "  // MonsterMoveRespose\n"  "eBCAST_MONSTER_MOVE carries MonsterMoveRespose, which is no message of the schema"
  "  // RoomInResponse\n"  "  // RoomInRequest\n"  "eBCAST_ROOM_IN names RoomInRequest a second time"
  "  // NormalBtlRequest\n"  "\n"  "eREQ_MONSTER_NORMAL_BTL has no comment that says what it carries"
  # Blanks of other kinds around the name, which a tab-indented or pasted schema brings, leave it one word.
  "  // MonsterMoveResponse\n"  "  // MonsterMoveResponse\t\n"  ""
  "  // RoomInResponse\n"  "  //\tRoomInResponse\r\n"  ""
  "  // NormalBtlRequest\n"  "  //${no_break_space}NormalBtlRequest \n"  ""
  # A character that no one sees is shown.
  "  // MonsterMoveResponse\n"  "  // MonsterMove${zero_width_space}Response\r\n"  "eBCAST_MONSTER_MOVE carries MonsterMove\\xe2\\x80\\x8bResponse, which is no message of the schema")
file(READ ${schema} original)
list(LENGTH cases count)
math(EXPR last "${count} / 3 - 1")
foreach(i RANGE ${last})
  math(EXPR at "${i} * 3")
  list(GET cases ${at} from)
  math(EXPR at "${at} + 1")
  list(GET cases ${at} to)
  math(EXPR at "${at} + 1")
  list(GET cases ${at} said)
  string(REPLACE "\\n" "\n" from "${from}")
  string(REPLACE "\\n" "\n" to "${to}")

  set(text "${original}")
  set(where "")
  if(NOT from STREQUAL "")
    string(FIND "${original}" "${from}" offset)
    if(offset EQUAL -1)
      message(FATAL_ERROR "case ${i}: the schema no longer says \"${from}\"")
    endif()
    # The line of the changed text: one more than the line breaks before it.
    string(SUBSTRING "${original}" 0 ${offset} before)
    string(REGEX REPLACE "[^\n]" "" breaks "${before}")
    string(LENGTH "${breaks}" line)
    math(EXPR line "${line} + 1")
    set(where "Struct.proto:${line}: ")
    string(REPLACE "${from}" "${to}" text "${original}")
  endif()

  set(dir ${out}/case${i})
  file(REMOVE_RECURSE ${dir})
  file(WRITE ${dir}/Struct.proto "${text}")
  execute_process(COMMAND ${protoc} -I ${dir} --descriptor_set_out ${dir}/Struct.desc --include_source_info Struct.proto
                  RESULT_VARIABLE compiled ERROR_VARIABLE protocSaid)
  if(NOT compiled EQUAL 0)
    message(FATAL_ERROR "case ${i}: protoc refused the schema: ${protocSaid}")
  endif()
  execute_process(COMMAND ${tool} ${dir}/Struct.desc ${dir}/out RESULT_VARIABLE result ERROR_VARIABLE error)
  if(said STREQUAL "")
    if(NOT result EQUAL 0 OR NOT EXISTS ${dir}/out/message_fields.h)
      message(FATAL_ERROR "case ${i}: a schema with \"${to}\" for \"${from}\" was refused (${result}): ${error}")
    endif()
    foreach(header message_fields.h messages.h enums.h)
      file(READ ${dir}/out/${header} written)
      if(i EQUAL 0)
        set(expected_${header} "${written}")
      elseif(NOT written STREQUAL expected_${header})
        message(FATAL_ERROR "case ${i}: with \"${to}\" for \"${from}\", ${header} differs from the schema's own")
      endif()
    endforeach()
    continue()
  endif()
  if(result EQUAL 0)
    message(FATAL_ERROR "case ${i}: a schema with \"${to}\" for \"${from}\" was taken")
  endif()
  string(FIND "${error}" "fieldkin-messages: ${where}${said}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "case ${i}: expected \"${where}${said}\", the tool said: ${error}")
  endif()
  if(EXISTS ${dir}/out)
    message(FATAL_ERROR "case ${i}: a refused schema left headers in ${dir}/out")
  endif()
endforeach()
