// A plain socket.io 2 server for the game's client to talk to. It prints its port, and then one
// line for each "last" event and each disconnect.
// Usage: stock_server.js PORT upgrade|polling [PEM file with a key and a certificate]
'use strict';

const [port, transports, pemFile] = process.argv.slice(2);
const pem = pemFile && require('fs').readFileSync(pemFile);
const web = pem ? require('https').createServer({ key: pem, cert: pem })
                : require('http').createServer();
const io = require('socket.io')(web, {
  allowUpgrades: transports === 'upgrade',
  pingInterval: 100,
  pingTimeout: 4000,
});

io.on('connection', socket => {
  let pings = 0;
  socket.conn.on('packet', packet => {
    if (packet.type === 'ping' && ++pings === 3)
      socket.emit('heartbeat', socket.conn.transport.name);
  });
  socket.on('echo', (value, acknowledge) => acknowledge(null, true, value));
  socket.on('last', value => console.log(`last ${value}`));
  socket.on('disconnect', () => console.log('disconnect'));
});

web.listen(Number(port), '127.0.0.1', () => console.log(web.address().port));
