# A private PostgreSQL cluster for the test suite, on a port of its own and a socket in
# a temporary folder. torva_pg_start exports TORVA_TEST_PG (a libpq connection string)
# when the server is up; without PostgreSQL the tests run on SQLite alone.

torva_pg_start() {
  local bindir
  bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
  if [ -z "$bindir" ] || [ ! -x "$bindir/initdb" ]; then
    echo "postgres: not installed; tests run on SQLite only"
    return 0
  fi
  TORVA_PG_DIR=$(mktemp -d /tmp/torva-pg.XXXXXX)
  local port=${TORVA_PG_PORT:-55432}
  local user
  user=$(id -un)
  local as=()
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres: "$TORVA_PG_DIR"
    as=(runuser -u postgres --)
    user=postgres
  fi
  "${as[@]}" "$bindir/initdb" -D "$TORVA_PG_DIR/data" -U "$user" -A trust -E UTF8 >/dev/null
  # Each test sets up a schema of its own in one transaction, which holds a lock on every
  # table, index and view it creates; tests side by side need a larger lock table than the
  # server's default.
  "${as[@]}" "$bindir/pg_ctl" -D "$TORVA_PG_DIR/data" -l "$TORVA_PG_DIR/log" -w \
    -o "-p $port -k $TORVA_PG_DIR -c listen_addresses='' -c fsync=off -c max_connections=200 -c max_locks_per_transaction=512" start >/dev/null
  "${as[@]}" "$bindir/createdb" -h "$TORVA_PG_DIR" -p "$port" -U "$user" torva_test
  export TORVA_PG_BIN=$bindir
  export TORVA_TEST_PG="host=$TORVA_PG_DIR port=$port dbname=torva_test user=$user"
  echo "postgres: test cluster up ($TORVA_TEST_PG)"
}

torva_pg_stop() {
  [ -n "${TORVA_PG_DIR:-}" ] || return 0
  local as=()
  [ "$(id -u)" -eq 0 ] && as=(runuser -u postgres --)
  "${as[@]}" "$TORVA_PG_BIN/pg_ctl" -D "$TORVA_PG_DIR/data" -m fast -w stop >/dev/null 2>&1 || true
  rm -rf "$TORVA_PG_DIR"
}
