// The reference: the least that the npm server must do to pair players and relay their chat.
'use strict';

const http = require('node:http').createServer();
const io = require('socket.io')(http, {
    perMessageDeflate: false, httpCompression: false, serveClient: false,
    pingInterval: 10000, pingTimeout: 10000, // as vendaro-server
});

let waiting = null;

io.on('connection', socket => {
    let room, seat;
    socket.on('playerConnect', (_, answer) => answer(null));
    socket.on('joinRoom', (_, answer) => {
        room = waiting ?? [];
        seat = room.push(socket) - 1;
        waiting = seat === 0 ? room : null;
        answer(null, JSON.stringify({ playerDetails: room.map(() => ({})) }));
    });
    socket.on('sendMessage', ({ receiverIndex, message }, answer) => {
        room[receiverIndex].emit('newMessage', { message, senderPlayerIndex: seat, isPrivate: true });
        answer(null);
    });
});

http.listen(0, '127.0.0.1', () => console.log(`listening on http://127.0.0.1:${http.address().port}`));
